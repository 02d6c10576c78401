/*
 * Creates, resets and releases a record of three optional texts; init and the destructor both set
 * them to null.
 */
#include "data/LoadingData.h"

LoadingData* LoadingData::create() {
  auto* record = new LoadingData();
  return engine::finishCreate(record, record->init());
}

LoadingData::~LoadingData() {
  setErrorKey(nullptr);
  setTipsTitle(nullptr);
  setTipsMsg(nullptr);
}

bool LoadingData::init() {
  setErrorKey(nullptr);
  setTipsTitle(nullptr);
  setTipsMsg(nullptr);
  return true;
}
