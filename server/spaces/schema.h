// The tables of open spaces, groups and matching.
#pragma once

namespace server {

inline constexpr char kSpaceSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS spaces (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind INTEGER NOT NULL,
  owner_id INTEGER NOT NULL REFERENCES users,
  -- The other user of a direct message.
  peer_id INTEGER REFERENCES users,
  title TEXT NOT NULL,
  detail TEXT NOT NULL,
  style INTEGER NOT NULL,
  background TEXT NOT NULL,
  cell_background TEXT NOT NULL,
  icon TEXT NOT NULL,
  views INTEGER NOT NULL DEFAULT 0,
  -- Of an open space: 0 when everyone posts, 2 when only its owner does.
  permission INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  -- When a timed space runs out.
  deadline INTEGER,
  ended_at INTEGER);
CREATE INDEX IF NOT EXISTS spaces_by_owner ON spaces (owner_id);

CREATE TABLE IF NOT EXISTS space_members (
  id INTEGER PRIMARY KEY,
  space_id INTEGER NOT NULL REFERENCES spaces ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  read_id INTEGER NOT NULL,
  UNIQUE (space_id, user_id));
CREATE INDEX IF NOT EXISTS space_members_by_user ON space_members (user_id);

CREATE TABLE IF NOT EXISTS space_marks (
  space_id INTEGER NOT NULL REFERENCES spaces ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  mark INTEGER NOT NULL,
  PRIMARY KEY (space_id, mark, user_id));

CREATE TABLE IF NOT EXISTS space_posts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  space_id INTEGER NOT NULL REFERENCES spaces ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  type INTEGER NOT NULL,
  status TEXT NOT NULL,
  sub_status TEXT NOT NULL,
  duration REAL NOT NULL,
  comment TEXT NOT NULL,
  -- Joined by commas.
  tags TEXT NOT NULL,
  reply_to INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS space_posts_by_space ON space_posts (space_id, id);

CREATE TABLE IF NOT EXISTS space_likes (
  post_id INTEGER NOT NULL REFERENCES space_posts ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  PRIMARY KEY (post_id, user_id));

CREATE TABLE IF NOT EXISTS visits (
  space_id INTEGER NOT NULL REFERENCES spaces ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES users,
  status TEXT NOT NULL DEFAULT 'wait',
  entered_at INTEGER NOT NULL,
  present_until INTEGER NOT NULL,
  -- A poll that comes before this time had left the app before its "leave".
  straggler_until INTEGER NOT NULL DEFAULT 0,
  -- Only the poll that drew the latest ticket may take posts.
  ticket INTEGER NOT NULL DEFAULT 0,
  -- The newest post sent, and the newest one sent twice.
  sent_id INTEGER NOT NULL,
  settled_id INTEGER NOT NULL,
  -- The room as the last poll showed it; empty before a visit's first.
  shown TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (space_id, user_id));

CREATE TABLE IF NOT EXISTS match_searches (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  expires_at INTEGER NOT NULL,
  space_id INTEGER REFERENCES spaces);
)sql";

}  // namespace server
