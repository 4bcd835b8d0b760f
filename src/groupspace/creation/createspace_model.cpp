#include "groupspace/creation/createspace_model.h"

#include "core/library.h"
#include "core/multipart_form_data.h"
#include "core/vxnetwork.h"
#include "recording/uploads.h"

namespace vx::groupspace {

void CreatespaceModel::closespaceInfo() const {
  app_.get<core::Vxnetwork>().networkRequest2(
      owner_,
      {.url = "/closespace/get_info.php",
       .fields = core::userFields(app_, {{"sid", app_.G.closespace_id}}),
       .listener =
           [this](const core::ServerReply& reply) { dispatch(CreatespaceInfoEvent{reply.json}); },
       .gaveUp = [this] { dispatch(CreatespaceInfoEvent{}); }});
}

void CreatespaceModel::inviteUser(const std::vector<UserId>& ids) const {
  if (ids.empty()) return;
  sendInvitation(app_, owner_, app_.G.closespace_id, ids,
                 [this](const InviteReply& reply) { dispatch(CreatespaceInviteEvent{reply}); });
}

void CreatespaceModel::uploadImage(const ImageUpload& upload) const {
  const CreatespaceUploadEvent failed{.type = upload.type};
  auto bytes = app_.files().readText(upload.fileName, Dir::temporary);
  if (!bytes) {
    app_.timers().post(owner_, [this, failed] { dispatch(failed); });
    return;
  }
  core::MultipartFormData form({{"token", app_.userInfoData.token},
                                {"uid", app_.userInfoData.id},
                                {"language", app_.isLanguage}},
                               core::MultipartFormData::Variant::binary);
  form.addFile("data", std::move(*bytes), "image/jpeg", upload.fileName);
  // Around the request frame, so that a picture is sent once; the time-out frees the page that
  // waits for it.
  app_.network().request(
      owner_, form.post(app_.config.urlBaseImage + upload.url, recording::kUploadTimeout),
      [this, failed](const NetworkEvent& event) {
        if (event.isError()) core::vxprint(app_, "Network error!!");
        const Json reply = Json::parse(event.response);
        if (!event.ok() || !isWebAddress(reply["url"].textOr())) return dispatch(failed);
        CreatespaceUploadEvent answer = failed;
        answer.data = reply;
        dispatch(answer);
      });
}

void CreatespaceModel::postSpace(const SpaceForm& form) const {
  app_.get<core::Vxnetwork>().networkRequest2(
      owner_,
      {.url = form.url,
       .fields = core::userFields(app_, {{"sid", form.sid},
                                         {"title", form.title},
                                         {"detail", form.detail},
                                         {"type", form.type},
                                         {"bgi", form.bgi},
                                         {"index_bgi", form.index_bgi},
                                         {"bgm", 1},
                                         {"permission", form.permission},
                                         {"pubdate", form.date},
                                         {"icon", form.icon}}),
       .listener =
           [this](const core::ServerReply& reply) { dispatch(CreatespacePostEvent{reply.json}); },
       .gaveUp = [this] { dispatch(CreatespacePostEvent{}); }});
}

}  // namespace vx::groupspace
