// What the screens tell one another about the page on show: App::G. It starts afresh at logout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/display/display.h"
#include "platform/events.h"

namespace vx {

// Where a post goes.
enum class Place { timeline, openspace, closespace };

// "timeline", "openspace" or "closespace".
std::string_view placeName(Place place);

struct SharedState {
  std::string nowPage;
  std::optional<std::int64_t> pageStatus;  // the id of what the page shows
  SpaceId openspace_id;
  SpaceId closespace_id;
  std::vector<UserId> target_uid;  // visited users; a user page shows the last
  std::string userListType;
  std::string searchWord;
  std::string editThread;  // what the wizard creates: "public" or "private_first"
  std::optional<int> groupMemberNum;
  int groupMemberLimit = 20;
  bool newAccount = false;
  bool is_tutorial = false;
  bool swipe = false;  // whether the drawers follow a swipe
  int categoryId = 0;  // of the space lists; the left menu sets 1 whenever it closes

  // The present or product that its page is to show; the page clears both when it is left.
  std::optional<std::string> DownloadType;
  std::optional<std::string> DownloadID;

  PostId replyID;                  // what the next post answers
  CallbackList<> recEndAction;     // run once, after the next voice is handed to the pipeline
  bool isCheckRecording = false;   // a hold recording runs, and the back stack waits
  bool picVoice = false;           // a picture waits for its voice
  CallbackList<> postEndedAction;  // every post list runs these after each merge of a page
  bool tableSwich = false;         // the plain group rows are in their edit mode
  std::optional<int> home_tab;     // read by the older group list; nothing sets it

  // Pages lay these out hidden; the reply and recording tools show them.
  DisplayObject filter_bar;
  DisplayObject filter_mytimeline_reply;
  DisplayObject filter_mytimeline_setVoice;
  DisplayObject filter_openspace_reply;
  DisplayObject filter_openspace_setVoice;
  DisplayObject filter_closespace_reply;
  DisplayObject filter_closespace_setVoice;
  DisplayObject filter_userTimeline_reply;
  DisplayObject filter_userTimeline_setVoice;

  Group userpagePictureGroup;
  Group userpageReplyGroup;
  Group setVoiceGroup;
  DisplayObject coverLargePic;
  DisplayObject coverLargePic2;

  // These four follow from `nowPage`.
  Place place() const;
  SpaceId sid() const;  // none on a timeline page
  DisplayObject replyFilter() const;
  DisplayObject setVoiceFilter() const;
};

}  // namespace vx
