#include <QImage>
#include <QPainter>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/qt/paint/text_block.h"
#include "platform/qt/qt_graphics.h"
#include "support/folders.h"

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr QColor kGreen(152, 210, 77);

class Pictures {
 public:
  explicit Pictures(const std::string& assets)
      : files(data_.path(), assets), graphics(files, log_) {}

  QImage draw(const std::string& name) {
    const auto picture = graphics.picture(name);
    return picture ? qt::QtGraphics::toImage(*picture) : QImage();
  }

  std::vector<std::string> errors;

 private:
  TempFolder data_;
  Log log_{[this](Log::Level, std::string_view line) { errors.emplace_back(line); }};

 public:
  Files files;
  qt::QtGraphics graphics;
};

// Named pictures in a grid, for a person to look over.
void saveSheet(const std::vector<std::pair<std::string, QImage>>& pictures, const QString& path) {
  constexpr int kColumns = 8;
  constexpr int kCell = 200;
  constexpr int kCaption = 20;
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCell, rows * (kCell + kCaption), QImage::Format_RGB32);
  sheet.fill(QColor(190, 200, 215));
  QPainter painter(&sheet);
  painter.setFont(qt::appFont(13));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  int index = 0;
  for (const auto& [name, image] : pictures) {
    const QRect cell(index % kColumns * kCell, index / kColumns * (kCell + kCaption), kCell, kCell);
    const QSize fitted = image.size().scaled(kCell - 8, kCell - 8, Qt::KeepAspectRatio);
    QRect area(QPoint(), image.size().boundedTo(fitted));
    area.moveCenter(cell.center());
    painter.drawImage(area, image);
    painter.drawText(QRect(cell.bottomLeft(), QSize(kCell, kCaption)), Qt::AlignCenter,
                     QString::fromStdString(name).remove("Images/"));
    ++index;
  }
  sheet.save(path);
}

bool isBlank(const QImage& image) {
  const uchar* bytes = image.constBits();
  return std::all_of(bytes, bytes + image.sizeInBytes(), [](uchar byte) { return byte == 0; });
}

TEST(Catalogue, EveryPictureOfTheAppIsDefinedOnceAndDrawsSomething) {
  Pictures app(programFolder() + "/assets");
  std::map<std::string, std::string> homes;
  for (const std::string& file : app.files.list("json/pictures", Dir::resource)) {
    const Json entries = Json::parse(*app.files.readText("json/pictures/" + file, Dir::resource));
    std::vector<std::pair<std::string, QImage>> drawn;
    for (const auto& [name, entry] : entries.members()) {
      const auto [home, isNew] = homes.emplace(name, file);
      EXPECT_TRUE(isNew) << name << " is in both " << home->second << " and " << file;
      drawn.emplace_back(name, app.draw(name));
      const bool meantToBeClear = entry["fill"].textOr() == "clear";
      EXPECT_TRUE(meantToBeClear || !isBlank(drawn.back().second)) << name << " draws nothing";
    }
    if (const QString folder = qEnvironmentVariable("VOXIRO_SHEETS"); !folder.isEmpty()) {
      saveSheet(drawn, folder + "/" + QString::fromStdString(file).replace(".json", ".png"));
    }
  }
  EXPECT_THAT(homes, testing::Not(IsEmpty()));
  EXPECT_THAT(app.errors, IsEmpty());
}

struct CatalogueFormat : testing::Test {
  // A catalogue reads its entries as it is made.
  void define(std::string_view entries) {
    assets.writeText("json/pictures/a.json", entries);
    pictures.emplace(folder.path() + "/documents");
  }

  TempFolder folder;
  Files assets{folder.path(), folder.path()};
  std::optional<Pictures> pictures{std::in_place, folder.path() + "/documents"};
};

TEST_F(CatalogueFormat, DrawsShapesIconsAndLayersWhereTheEntrySays) {
  define(R"({
    "stop": {"size": 100, "fill": "green", "radius": "round", "icon": "stop"},
    "badged": {"like": "stop", "fill": "#0000ff", "icon": null,
               "layers": [{"at": [40, -40], "size": 20, "fill": [255, 0, 0]}]},
    "bubble": {"size": [100, 60], "fill": "black/50", "tail": "bottom", "tailAt": 0.25},
    "fade": {"size": [100, 10], "gradient": ["black", "white"], "direction": "right"}})");

  const QImage stop = pictures->draw("stop");
  ASSERT_EQ(stop.size(), QSize(100, 100));
  EXPECT_EQ(stop.pixelColor(3, 3).alpha(), 0);
  EXPECT_EQ(stop.pixelColor(50, 10), kGreen);
  for (const int edge : {37, 62}) EXPECT_EQ(stop.pixelColor(edge, edge), Qt::white);

  const QImage badged = pictures->draw("badged");
  EXPECT_EQ(badged.pixelColor(50, 50), Qt::blue);
  EXPECT_EQ(badged.pixelColor(97, 3), Qt::red);

  const QImage bubble = pictures->draw("bubble");
  EXPECT_NEAR(bubble.pixelColor(25, 52).alpha(), 128, 1);
  EXPECT_EQ(bubble.pixelColor(75, 52).alpha(), 0);

  EXPECT_NEAR(pictures->draw("fade").pixelColor(75, 5).red(), 192, 3);
  EXPECT_THAT(pictures->errors, IsEmpty());
}

TEST_F(CatalogueFormat, LabelsFollowTheLanguageAndShrinkToFit) {
  define(R"({"button": {"size": [120, 60], "fill": "green", "label": "key"},
             "same": {"like": "button", "text": "フォローしているユーザー"}})");
  const QImage untranslated = pictures->draw("button");
  pictures->graphics.translate = [](std::string_view) { return "フォローしているユーザー"; };
  const QImage button = pictures->draw("button");
  EXPECT_NE(button, untranslated);
  EXPECT_EQ(button, pictures->draw("same"));
  for (int y = 0; y < 60; ++y) EXPECT_EQ(button.pixelColor(4, y), kGreen);
}

TEST_F(CatalogueFormat, FallsBackToAnSvgInsideTheAssetsOnly) {
  const auto* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">
                       <rect width="30" height="20" fill="red"/></svg>)";
  assets.writeText("Images/flag.svg", svg);
  folder.write("outside.svg", svg);

  const QImage flag = pictures->draw("Images/flag.png");
  ASSERT_EQ(flag.size(), QSize(30, 20));
  EXPECT_EQ(flag.pixelColor(28, 18), Qt::red);
  for (const std::string& name : {std::string("../outside.png"), folder.path() + "/outside.png"}) {
    EXPECT_FALSE(pictures->graphics.picture(name)) << name;
  }
}

TEST_F(CatalogueFormat, ReportsMistakes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"size": 9, "icon": "no_such"})", "unknown icon no_such"},
      {R"({"size": 9, "icon": "fa-no-such"})", "unknown icon fa-no-such"},
      {R"({"size": 9, "fill": "greem"})", "unknown colour"},
      {R"({"size": 9, "colour": "red"})", "unknown key colour"},
      {R"({"size": 9, "svg": "../x.svg"})", "cannot read"},
      {R"({"size": 9, "like": "p"})", "cannot be like p"},
      {R"({"size": 1e6})", "bad size"},
  };
  for (const auto& [entry, error] : cases) {
    define(std::string(R"({"p": )") + entry + "}");
    pictures->graphics.picture("p");
    EXPECT_THAT(pictures->errors, ElementsAre(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace vx::test
