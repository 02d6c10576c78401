/*
 * Keeps the facts of a win and works out its gold and blood. pointProduct multiplies the gold
 * factors; allScore caps and scales that product, while isClearAllGold compares it uncapped with
 * the limit. allBlood builds a separate product and narrows it to int.
 */
#include "game/SettlementData.h"

#include <limits>

namespace {

// Products of untrusted counts saturate instead of wrapping.
std::int64_t saturatingProduct(std::initializer_list<std::int64_t> factors) {
  std::int64_t product = 1;
  for (std::int64_t factor : factors) {
    std::int64_t next = 0;
    if (__builtin_mul_overflow(product, factor, &next)) {
      // An overflow means that neither operand is 0, so comparing their signs gives the sign of
      // the true product.
      const bool negative = (product < 0) != (factor < 0);
      return negative ? std::numeric_limits<std::int64_t>::min()
                      : std::numeric_limits<std::int64_t>::max();
    }
    product = next;
  }
  return product;
}

// The amount times (1 + addition): the factor is a float and the product is
// float by float, then widened, plus 0.5 and truncated toward zero.
std::int64_t scaledAmount(std::int64_t amount, float addition) {
  const float factor = addition + 1.0f;
  // Single precision has 24 significant bits, so a large amount can shift: 16777217 with addition
  // 0 comes out as 16777216.
  const float product = static_cast<float>(amount) * factor;
  const double rounded = static_cast<double>(product) + 0.5;
  constexpr double kLimit = 9.2e18;
  // Converting an out-of-range double to an integer is undefined, so both ends are tested first;
  // the limit lies just below 2^63.
  if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (rounded <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

SettlementData* SettlementData::create() {
  auto* settlement = new SettlementData();
  return engine::finishCreate(settlement, settlement->init());
}

SettlementData::~SettlementData() {
  // A new retained field needs its own line here.
  setHandTiles(nullptr);
  setTriple(nullptr);
  setExposedKongs(nullptr);
  setConcealedKongs(nullptr);
  setPungTiles(nullptr);
  setChowTiles(nullptr);
  setShunZiTiles(nullptr);
  setWinPlayerID(nullptr);
  setLosePlayerID(nullptr);
  setSelfID(nullptr);
  setCanHuTilesList(nullptr);
  setBankerPushedList(nullptr);
  setPlayerPushedList(nullptr);
  setMelds(nullptr);
  setExposedList(nullptr);
  setWinTile(nullptr);
  setMatchPointTypeList(nullptr);
  setPlayerTiles(nullptr);
}

bool SettlementData::init() {
  setWinType(static_cast<ActionType>(0));
  setExcessTilesCount(-1);
  setAllTilesCount(-1);
  setAllPoint(0);
  setPerPoint(0);
  setPerBlood(0);
  setDoubleTimes(0);
  setMissionReward(0);
  setIsBanker(false);
  setCurSeatType(0);
  setGoldAddition(-1.0f);
  setBloodAddition(-1.0f);
  setMaxScore(-1);
  setIsPlayerWithRobot(false);
  return true;
}

engine::Array* SettlementData::getPushedListByID() const {
  return isBanker_ ? bankerPushedList_ : playerPushedList_;
}

std::int64_t SettlementData::pointProduct() const {
  return saturatingProduct({allPoint_, perPoint_, missionReward_, doubleTimes_});
}

std::int64_t SettlementData::allScore() const {
  std::int64_t charged = pointProduct();
  // The cap comes before the addition, so the result may exceed it: product 1000, cap 800 and
  // addition 0.5 give 1200.
  if (maxScore_ >= 0 && charged > maxScore_) charged = maxScore_;
  return scaledAmount(charged, goldAddition_);
}

int SettlementData::allBlood() const {
  const std::int64_t blood =
      saturatingProduct({allPoint_, perBlood_, missionReward_, doubleTimes_});
  const std::int64_t scaled = scaledAmount(blood, bloodAddition_);
  // Clamped, because a plain cast would not keep a larger value.
  if (scaled > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (scaled < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(scaled);
}

bool SettlementData::isClearAllGold() const {
  if (maxScore_ < 0) return false;
  // Equality counts: a product of 800 against a limit of 800 returns true.
  return pointProduct() >= maxScore_;
}
