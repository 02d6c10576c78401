/*
 * Hands out the installed credential store or, when none is installed, a desktop store built on
 * first need.
 */
#include "app/CredentialStore.h"

#include "app/DesktopCredentialStore.h"

namespace {
CredentialStore* installed = nullptr;
}

CredentialStore* CredentialStore::shared() {
  if (installed) return installed;
  static DesktopCredentialStore desktopStore;
  return &desktopStore;
}

void CredentialStore::setShared(CredentialStore* store) {
  installed = store;
}
