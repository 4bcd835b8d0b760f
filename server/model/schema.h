// The tables that several endpoint groups share. Times are seconds since 1970, and files are named
// by their media paths.
#pragma once

namespace server {

inline constexpr char kSharedSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  alias TEXT NOT NULL UNIQUE COLLATE NOCASE,
  username TEXT NOT NULL,
  profile TEXT NOT NULL DEFAULT '',
  icon TEXT NOT NULL,
  header TEXT NOT NULL,
  language TEXT NOT NULL,
  point INTEGER NOT NULL DEFAULT 0,
  rec_limit INTEGER NOT NULL DEFAULT 30000,
  suspension INTEGER NOT NULL DEFAULT 0,
  password_hash TEXT,
  is_sample INTEGER NOT NULL,
  created_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users);

CREATE TABLE IF NOT EXISTS follows (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  target_id INTEGER NOT NULL REFERENCES users,
  created_at INTEGER NOT NULL,
  UNIQUE (user_id, target_id));
CREATE INDEX IF NOT EXISTS follows_by_target ON follows (target_id);

CREATE TABLE IF NOT EXISTS blocks (
  user_id INTEGER NOT NULL REFERENCES users,
  target_id INTEGER NOT NULL REFERENCES users,
  PRIMARY KEY (user_id, target_id));
-- A block parts two users whoever made it.
CREATE VIEW IF NOT EXISTS estranged (user_id, other_id) AS
  SELECT user_id, target_id FROM blocks UNION ALL SELECT target_id, user_id FROM blocks;

CREATE TABLE IF NOT EXISTS uploads (
  path TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users,
  kind INTEGER NOT NULL,
  duration REAL NOT NULL);

-- The timeline. A revoice is a row with nothing but its user, its time and a source_id.
CREATE TABLE IF NOT EXISTS posts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  source_id INTEGER REFERENCES posts ON DELETE CASCADE,
  type INTEGER,
  status TEXT,
  sub_status TEXT,
  duration REAL,
  comment TEXT,
  reply_to INTEGER,
  created_at INTEGER NOT NULL,
  UNIQUE (source_id, user_id));
CREATE INDEX IF NOT EXISTS posts_by_user ON posts (user_id, id);

-- The voice that the poster recorded over their own video, played with it.
CREATE TABLE IF NOT EXISTS video_voices (
  post_id INTEGER PRIMARY KEY REFERENCES posts ON DELETE CASCADE,
  voice TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS likes (
  post_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  PRIMARY KEY (post_id, user_id));

CREATE TABLE IF NOT EXISTS post_tags (
  id INTEGER PRIMARY KEY,
  post_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  title TEXT NOT NULL,
  UNIQUE (post_id, title));

CREATE TABLE IF NOT EXISTS text_replies (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  post_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  comment TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS text_replies_by_post ON text_replies (post_id);

CREATE TABLE IF NOT EXISTS playlists (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  title_ja TEXT NOT NULL,
  title_en TEXT NOT NULL,
  language TEXT NOT NULL,
  cover TEXT NOT NULL,
  play_count INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS tracks (
  id INTEGER PRIMARY KEY,
  playlist_id INTEGER NOT NULL REFERENCES playlists,
  post_id INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE);

-- What the notifications drawer lists.
CREATE TABLE IF NOT EXISTS notices (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  actor_id INTEGER NOT NULL REFERENCES users,
  type TEXT NOT NULL,
  target INTEGER NOT NULL,
  title TEXT NOT NULL,
  comment TEXT NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS notices_by_user ON notices (user_id, id);

-- What the in-app banner has yet to show.
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  actor_id INTEGER NOT NULL REFERENCES users,
  message TEXT NOT NULL,
  url TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS events_by_user ON events (user_id, id);
-- The English of the sample content, which keeps its Japanese in its own tables.
CREATE TABLE IF NOT EXISTS sample_texts (
  ja TEXT PRIMARY KEY,
  en TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sample_voices (
  path TEXT PRIMARY KEY,
  en_path TEXT NOT NULL,
  en_duration REAL NOT NULL);
CREATE TABLE IF NOT EXISTS sample_pictures (
  path TEXT PRIMARY KEY,
  en_path TEXT NOT NULL);
)sql";

}  // namespace server
