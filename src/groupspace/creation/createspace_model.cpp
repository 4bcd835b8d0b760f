#include "groupspace/creation/createspace_model.h"

#include "core/vxnetwork.h"
#include "groupspace/closespace_model.h"

namespace vx::groupspace {

void CreatespaceModel::closespaceInfo() const {
  auto& groups = app_.get<ClosespaceModel>();
  const SpaceId sid = app_.G.closespace_id;
  groups.requestInfo(owner_, sid, [this, &groups, sid](InfoOutcome outcome) {
    CreatespaceInfoEvent event{.givenUp = outcome == InfoOutcome::unanswered};
    if (outcome == InfoOutcome::received) {
      if (const GroupSpaceRecord* record = groups.find(sid)) event.record = *record;
    }
    dispatch(event);
  });
}

void CreatespaceModel::inviteUser(const std::vector<UserId>& ids) const {
  if (ids.empty()) return;
  sendInvitation(app_, owner_, app_.G.closespace_id, ids,
                 [this](const InviteReply& reply) { dispatch(CreatespaceInviteEvent{reply}); });
}

void CreatespaceModel::uploadImage(SpacePicture type, const std::string& fileName) const {
  uploadSpacePicture(app_, owner_, type, fileName,
                     [this, type](const std::optional<UploadedPicture>& picture) {
                       dispatch(CreatespaceUploadEvent{picture, type});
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

void CreatespaceModel::getStyleImage() const {
  app_.get<core::Vxnetwork>().networkRequest2(
      owner_,
      {.url = "/style/get_all_background.php",
       .fields = core::userFields(app_),
       .listener =
           [this](const core::ServerReply& reply) { dispatch(CreatespaceStyleEvent{reply}); },
       .gaveUp = [this] { dispatch(CreatespaceStyleEvent{}); }});
}

}  // namespace vx::groupspace
