#include "app/CredentialStore.h"

#include "app/KeyFileCredentialStore.h"

namespace {
CredentialStore* installed = nullptr;
}

CredentialStore* CredentialStore::shared() {
  if (installed) return installed;
  static KeyFileCredentialStore desktopStore;
  return &desktopStore;
}

void CredentialStore::setShared(CredentialStore* store) {
  installed = store;
}
