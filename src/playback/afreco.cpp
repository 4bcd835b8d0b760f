#include "playback/afreco.h"

#include "contracts/players.h"
#include "contracts/timeline.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "platform/crypto.h"
#include "recording/manga_model.h"
#include "recording/post_comment.h"
#include "recording/uploader_model.h"
#include "recording/video_uploader.h"
#include "recording/vxaudio.h"
#include "ui/loading.h"

namespace vx::playback {
namespace {

using Name = AfrecoViewEvent::Name;
using Phase = AfrecoViewEvent::Phase;
using recording::MangaModel;
using recording::PostComment;
using recording::UploaderModel;
using recording::VoiceUploadEvent;

constexpr double kPopAudioDelay = 100;
constexpr double kTopThatStaysFree = 120;

bool isManga(Afreco::Kind kind) {
  return kind == Afreco::Kind::manga || kind == Afreco::Kind::manga_afreco;
}

// What the parent of a flip-book page is: the page's picture, its own voice and its dubs.
AfrecoParent pageParent(const recording::MangaSetDataEvent& page) {
  AfrecoParent parent{.picUrl = page.picUrl, .voices = page.additional_data};
  parent.post.type = page.baseVoice.empty() ? PostType::picture : PostType::pictureWithVoice;
  parent.post.status = page.baseVoice.empty() ? page.picUrl : page.baseVoice;
  parent.post.sub_status = page.picUrl;
  return parent;
}

// Runs behind a closed scene too: the voice of a dub or a page is posted once it is stored.
bool afterVoiceUpload(App& app, Afreco::Kind kind, recording::PostOption option,
                      const std::string& video,
                      const std::shared_ptr<recording::PendingManga>& manga, int sort,
                      const VoiceUploadEvent& event) {
  auto& pipeline = app.get<PostComment>();
  if (!event.is_success) {
    // A slip of the finger is no failure worth a message.
    const bool slip = event.data.stored() && event.data.duration < recording::kShortestVoice;
    pipeline.fail(/*withToast=*/!slip);
    return false;
  }
  option.status = event.data.abs_url;
  option.duration = event.data.duration;
  switch (kind) {
    case Afreco::Kind::afreco:
      pipeline.postComment(option);
      break;
    case Afreco::Kind::video_upload:
      app.get<recording::VideoUploaderModel>().upload(
          video,
          {.tags = option.tags, .comment = option.comment, .additional_status = option.status});
      break;
    case Afreco::Kind::manga:
    case Afreco::Kind::manga_afreco: {
      auto& model = app.get<MangaModel>();
      MangaPageRecord page{.id = sort, .image = option.subStatus.value_or("")};
      if (kind == Afreco::Kind::manga) {
        page.voice = option.status;
      } else {
        const MangaPageRecord* old = model.page(sort);
        if (old) page = *old;
        page.id = sort;
        page.add_voice = option.status;
      }
      model.putPage(page);
      manga->setSort(sort);
      manga->post({.voice = option.status, .image = option.subStatus, .duration = option.duration});
      model.inherit();
    }
  }
  return true;
}

// Links and server layouts can name this scene with any path, so only the copy that the video pick
// made in the temporary folder counts as the user's own video.
std::string ownVideo(App& app, const std::string& path) {
  const auto copy = app.files().pathForFile("video/" + core::basename(path), Dir::temporary);
  return copy && *copy == path ? path : "";
}

}  // namespace

Afreco::Kind Afreco::kindOf(const Json& params) {
  if (params["mid"].isNumber()) return Kind::afreco;
  const std::string type = params["type"].textOr();
  if (type == "video_upload") return Kind::video_upload;
  return type == "manga_afreco" ? Kind::manga_afreco : Kind::manga;
}

void Afreco::willEnterScene(const Json& params) {
  kind_ = kindOf(params);
  status_ = Status::none;
  parent_mid_ = kind_ == Kind::afreco ? params["mid"].id<PostId>() : PostId();
  option_ = {.place = Place::timeline,
             .statusType = recording::StatusType::dubbing,
             .duration = std::nullopt};
  if (parent_mid_) option_.subStatus = parent_mid_.text();
  voiceName_.clear();
  manga_.reset();

  view().removeChildren();
  view_ = view().attach<AfrecoView>(app_, view(),
                                    [this](const AfrecoViewEvent& event) { handle(event); });
  switch (kind_) {
    case Kind::afreco:
      app_.get<contracts::Timeline>().getPost(visit(), parent_mid_, [this](const PostPtr& post) {
        parentArrived(AfrecoView::parentOf(*post));
      });
      break;
    case Kind::video_upload:
      path_ = ownVideo(app_, params["path"].textOr());
      parentArrived({.post = {.type = PostType::video, .status = path_}, .ownPick = true});
      break;
    case Kind::manga:
    case Kind::manga_afreco: {
      auto& model = app_.get<MangaModel>();
      manga_ = model.newManga();
      model.addEventListener<recording::MangaSetDataEvent>(
          visit(),
          [this](const recording::MangaSetDataEvent& page) { parentArrived(pageParent(page)); });
      if (const auto page = std::exchange(model.retake, std::nullopt)) {
        // The page keeps the picture that it was posted with; the screen shows its large form.
        if (!page->image.empty()) option_.subStatus = page->image;
        model.setData(
            largePictureUrl(page->image), kind_ == Kind::manga_afreco ? page->voice : "",
            kind_ == Kind::manga_afreco ? page->additional_data : std::vector<std::string>());
      } else {
        model.setData();
      }
    }
  }
  back_ = app_.get<core::SceneLibrary>().enterPage(visit(), {kName, params});
  if (kind_ != Kind::manga) view_->earphonePopup();
}

void Afreco::exitScene() {
  // The microphone must not stay on behind the scene.
  if (status_ == Status::recording) app_.get<recording::Vxaudio>().stopRecord();
  if (view_) view_->stopRecTimer();
  app_.get<contracts::Timeline>().stopAllCard();
  status_ = Status::none;
  parent_mid_ = {};
  pictureWait_.end();
}

void Afreco::parentArrived(const AfrecoParent& parent) {
  if (!view_) return;
  view_->showParentConetns(parent);
  if (!view_->card()) return;
  status_ = Status::prepared;
  view_->recording("prepared");
}

void Afreco::handle(const AfrecoViewEvent& event) {
  const Ref<MediaCard> card = view_ ? view_->card() : Ref<MediaCard>();
  switch (event.name) {
    case Name::recBtn:
      return recBtn();
    case Name::timeover:
      if (status_ == Status::recording) finishRecording();
      return;
    case Name::listeningEnd:
      if (status_ == Status::recording && event.is_video) finishRecording();
      return;
    case Name::listening:
      if (card && event.phase == Phase::started) card->play();
      if (card && event.phase == Phase::finished) {
        view_->showCheckView();
        card->stop();
        card->pause();
      }
      view_->listening(event.phase);
      return;
    case Name::retake:
      return retake();
    case Name::post:
      return post();
    case Name::back:
      if (card) card->stop();
      view_->confirmPopup();
      return;
    case Name::confirm:
      view_->closePopup();
      if (event.action == "back") leave();
      return;
  }
}

void Afreco::recBtn() {
  app_.get<contracts::Timeline>().stopAllCard();
  if (status_ == Status::prepared) {
    startRecording();
  } else if (status_ == Status::recording) {
    finishRecording();
  }
}

void Afreco::startRecording() {
  app_.get<contracts::Players>().bgClose(true);
  status_ = Status::recording;
  view_->recording("recording");
  voiceName_ = randomText(7) + ".m4a";
  app_.get<recording::Vxaudio>().startRecord(
      app_.files().pathForFile(voiceName_, Dir::temporary).value_or(""), 44100, 1);
  if (const Ref<MediaCard> card = view_->card()) card->play();
  view_->startRecTimer();
}

void Afreco::finishRecording() {
  view_->stopRecTimer();
  status_ = Status::recorded;
  view_->recording("recorded");
  app_.get<recording::Vxaudio>().stopRecord();
  const Ref<MediaCard> card = view_->card();
  if (card) card->stop();
  view_->showCheckView();
  if (!card) return;
  trackId_ = card->addAudio({.filename = voiceName_, .dir = Dir::temporary});
  card->prepare();
  card->pause();
}

void Afreco::retake() {
  const Ref<MediaCard> card = view_->card();
  if (card) card->stop();
  status_ = Status::prepared;
  view_->showAfrecoView();
  view_->recording("prepared");
  if (!card) return;
  card->pause();
  app_.timers().performWithDelay(visit(), kPopAudioDelay, [this, track = trackId_] {
    if (const Ref<MediaCard> card = view_->card()) card->popAudio(track);
  });
}

void Afreco::post() {
  if (status_ != Status::recorded) return;
  if (isManga(kind_)) return postManga();
  app_.get<contracts::Timeline>().openPostDetails(
      visit().guard([this](const contracts::Timeline::PostDetails& details) {
        app_.get<PostComment>().postingActionStart();
        option_.tags = details.tags;
        option_.comment = details.comment;
        uploadVoice();
        // The upload and the post finish behind the scene, which closes with the sheet.
        app_.timers().post(visit(), [this] { leave(); });
      }));
}

void Afreco::postManga() {
  loading_ = ui::loadingModal(app_, {.group = view(), .passTouches = true});
  if (option_.subStatus) return uploadVoice();
  uploadPicture();
}

void Afreco::uploadPicture() {
  const Rect below{0, kTopThatStaysFree, W, app_.H - kTopThatStaysFree};
  loading_.removeSelf();
  loading_ = ui::loadingModal(app_, {.group = view(), .frame = below});
  auto& uploads = app_.get<UploaderModel>();
  uploads.addEventListener<recording::PhoteUploadEvent>(
      pictureWait_.renew(), [this](const recording::PhoteUploadEvent& event) {
        pictureWait_.end();
        loading_.removeSelf();
        if (!event.is_success) return;
        option_.subStatus = event.data.abs_url;
        loading_ = ui::loadingModal(app_, {.group = view(), .passTouches = true});
        uploadVoice();
      });
  uploads.photeUpload({.place = Place::timeline});
}

void Afreco::uploadVoice() {
  auto& app = app_;
  const int sort = manga_ ? app.get<MangaModel>().sort() : 0;
  const auto onScene = visit().guard([this](bool stored) { voiceUploaded(stored); });
  const auto done = [&app, kind = kind_, option = option_, video = path_, manga = manga_, sort,
                     onScene](const VoiceUploadEvent& event) {
    onScene(afterVoiceUpload(app, kind, option, video, manga, sort, event));
  };
  // The upload model deletes the recording after a reply, so a second try has nothing to send.
  if (!app.files().checkDocument(voiceName_, Dir::temporary)) return done(VoiceUploadEvent{});
  app.get<UploaderModel>().voiceUpload({.effect = recording::VoiceEffect::no, .hundler = done},
                                       voiceName_);
}

void Afreco::voiceUploaded(bool stored) {
  loading_.removeSelf();
  if (stored && isManga(kind_)) leave();
}

void Afreco::leave() const {
  if (back_) back_.run();
}

}  // namespace vx::playback
