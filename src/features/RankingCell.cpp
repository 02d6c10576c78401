/*
 * Creates the row's nodes once with placeholder texts and rewrites them in resetData as entries
 * change. The place number drives the look: isPodium decides on the badge and the dark place text,
 * while placeColour supplies the tint for the badge and the other texts. Optional nodes, the badge
 * and the avatar, are checked before use; the three labels are used without a check.
 */
#include "features/RankingCell.h"

#include <cstdio>

#include "engine/scene/SpriteFrameCache.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr float kFontSize = 22;
constexpr float kPlaceX = 50;
constexpr float kIconX = 135;
constexpr float kTextX = 170;
constexpr float kIconSize = 50;

// Zero and negative places mean an entry outside the list, so both ends of the range are tested.
bool isPodium(int place) {
  return place >= 1 && place <= 3;
}

// Returns a reference, not a copy: it is valid only while the text object, or the fallback, is
// alive and unchanged.
const std::string& textOr(const engine::String* text, const std::string& fallback) {
  return text && !text->getString().empty() ? text->getString() : fallback;
}

}  // namespace

RankingCell* RankingCell::create(float width, float height) {
  auto* cell = new RankingCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

// The setters are virtual, but inside a destructor they resolve to this class's versions, so a
// subclass override is not called here.
RankingCell::~RankingCell() {
  setRanking(nullptr);
  setRankingBackground(nullptr);
  setIconLayer(nullptr);
  setNickName(nullptr);
  setDescribe(nullptr);
  setData(nullptr);
}

engine::Color3B RankingCell::placeColour(int place) {
  switch (place) {
    case 1:
      return {0, 187, 255};
    case 2:
      return {255, 102, 0};
    case 3:
      return {255, 241, 0};
    default:
      return kPlainColour;
  }
}

bool RankingCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  setContentSize({width, height});

  setRankingBackground(engine::Scale9Sprite::createWithSpriteFrameName("no2.png"));
  if (rankingBackground_) {
    rankingBackground_->setPosition(kPlaceX, height / 2);
    rankingBackground_->setVisible(false);
    addChild(rankingBackground_, 2);
  }

  setRanking(engine::Label::create("??", ButtonHelper::kFontName, kFontSize));
  ranking_->setPosition(kPlaceX, height / 2);
  ranking_->setColor(kPlainColour);
  addChild(ranking_, 3);

  setIconLayer(KyImageLayer::create({kIconSize, kIconSize}));
  if (iconLayer_) {
    iconLayer_->setMode(kImageLayerModeAspectFit);
    // Makes the centred anchor count, so the position is the avatar's middle rather than its
    // lower-left corner.
    iconLayer_->ignoreAnchorPointForPosition(false);
    iconLayer_->setAnchorPoint({0.5f, 0.5f});
    iconLayer_->setPosition(kIconX, height / 2);
    addChild(iconLayer_, 2);
  }

  setNickName(engine::Label::create("????", ButtonHelper::kFontName, kFontSize));
  nickName_->setAnchorPoint({0, 0.5f});
  // Two lines share the row: at height 100 the nickname is centred on 70 and the description on
  // 30.
  nickName_->setPosition(kTextX, 0.7f * height);
  nickName_->setColor(kPlainColour);
  addChild(nickName_, 2);

  setDescribe(engine::RichLabel::create("???", ButtonHelper::kFontName, kFontSize));
  describe_->setAnchorPoint({0, 0.5f});
  describe_->setPosition(kTextX, 0.3f * height);
  describe_->setFillColor(kPlainColour);
  addChild(describe_, 2);
  return true;
}

void RankingCell::resetData(RankingData* data) {
  // Compares pointers, not contents, so changing the same entry in place does not redraw the row.
  // The reference held in data_ keeps the old address from being reused by a new entry.
  if (data == data_) return;
  setData(data);
  if (!data) {
    ranking_->setString(" ");
    nickName_->setString(" ");
    describe_->setString(" ");
    return;
  }
  const int place = data->getRanking();
  // The longest text is ten digits between two three-byte UTF-8 characters, 17 bytes with the
  // terminator.
  char text[32];
  if (place > 0) {
    std::snprintf(text, sizeof text, "第%d名", place);
  } else {
    std::snprintf(text, sizeof text, "未入榜");
  }
  ranking_->setString(text);
  const engine::Color3B colour = placeColour(place);
  if (rankingBackground_) {
    // Visibility is set for every entry, since a reused row may still show the badge of its last
    // one.
    rankingBackground_->setVisible(isPodium(place));
    if (isPodium(place)) rankingBackground_->setColor(colour);
  }
  ranking_->setColor(isPodium(place) ? kDarkColour : kPlainColour);
  static const std::string kBlank = " ";
  nickName_->setString(textOr(data->getNickName(), kBlank));
  nickName_->setColor(colour);
  describe_->setString(textOr(data->getDescribe(), kBlank));
  describe_->setFillColor(colour);
  if (iconLayer_) {
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(data->smallIconName())) {
      iconLayer_->setImage(icon);
    }
  }
}
