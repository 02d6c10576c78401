/*
 * Lays out three centred labels in one row and fills them from a ranking record. initWithWidth
 * creates the labels with placeholders, and resetData later replaces the texts and colours them by
 * place, so it relies on the labels existing.
 */
#include "features/RankingTableCell.h"

#include <string>

#include "features/RankingCell.h"

namespace {

// Column centres as shares of the row width: 30, 210 and 430 in a row 500 wide.
constexpr double kPlaceShare = 0.06;
constexpr double kNameShare = 0.42;
constexpr double kScoreShare = 0.86;

}  // namespace

RankingTableCell* RankingTableCell::create(float width) {
  auto* cell = new RankingTableCell();
  return engine::finishCreate(cell, cell->initWithWidth(width));
}

// The standings share the ranking screen's colours of the places.
engine::Color3B RankingTableCell::colourOfPlace(int place) {
  return RankingCell::placeColour(place);
}

bool RankingTableCell::initWithWidth(float width) {
  if (!engine::TableViewCell::init()) return false;
  setContentSize({width, kHeight});
  setRanking(addColumn("??", kPlaceShare, width));
  setNickName(addColumn("????", kNameShare, width));
  setScore(addColumn("???", kScoreShare, width));
  return true;
}

engine::Label* RankingTableCell::addColumn(const char* placeholder, double share, float width) {
  engine::Label* label = engine::Label::create(placeholder, "Arial", 25);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(float(share * width), kHeight / 2);
  addChild(label, 1);
  return label;
}

void RankingTableCell::resetData(RankingData* data) {
  // Records are compared by pointer, so a reused cell given the same object skips the work.
  if (data == data_.get()) return;
  setData(data);
  // Null drops the stored record but leaves the last texts standing.
  if (!data) return;
  engine::String* name = data->getNickName();
  ranking_->setString(std::to_string(data->getRanking()));
  // A record without a nickname shows a single space.
  nickName_->setString(name ? name->getString() : std::string(" "));
  score_->setString(std::to_string(data->getScore()));
  engine::Color3B colour = colourOfPlace(data->getRanking());
  for (engine::Label* label : {ranking_.get(), nickName_.get(), score_.get()}) {
    label->setColor(colour);
  }
}
