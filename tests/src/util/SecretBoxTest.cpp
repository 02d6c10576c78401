/*
 * Seals short texts and opens them again, using keys made of one repeated byte so that two keys
 * differ by a single number.
 */
#include "util/SecretBox.h"

#include <gtest/gtest.h>

namespace {

SecretBox::Key keyOf(std::uint8_t fill) {
  SecretBox::Key key;
  key.fill(fill);
  return key;
}

TEST(SecretBox, SealedTextOpensToTheClearTextAndHidesIt) {
  const std::string secret = "p@ss=word&more";
  std::string sealed = SecretBox::seal(secret, keyOf(7));
  ASSERT_TRUE(SecretBox::looksSealed(sealed));
  EXPECT_EQ(sealed.find(secret), std::string::npos);
  EXPECT_EQ(SecretBox::open(sealed, keyOf(7)), secret);
}

TEST(SecretBox, EverySealUsesAFreshNonce) {
  // Equal text under an equal key still differs once sealed, so sealed texts cannot be compared to
  // find equal secrets.
  EXPECT_NE(SecretBox::seal("token", keyOf(1)), SecretBox::seal("token", keyOf(1)));
}

TEST(SecretBox, EmptyTextRoundTrips) {
  // Success with an empty text has to stay distinct from a refusal, which tests as false.
  EXPECT_EQ(SecretBox::open(SecretBox::seal("", keyOf(3)), keyOf(3)), std::string());
}

TEST(SecretBox, RefusesWrongKeyTamperingTruncationAndClearText) {
  std::string sealed = SecretBox::seal("secret", keyOf(9));
  std::string tampered = sealed;
  // Choosing between two letters guarantees a change whatever stood there. Index 5 lies beyond the
  // three characters of "v1:".
  tampered[5] = tampered[5] == 'A' ? 'B' : 'A';
  const std::vector<std::string> refused = {
      tampered, sealed.substr(0, sealed.size() - 4), "v1:", "v1:@@@@", "secret", ""};
  EXPECT_FALSE(SecretBox::open(sealed, keyOf(8)));
  for (const auto& text : refused) EXPECT_FALSE(SecretBox::open(text, keyOf(9))) << text;
}

}  // namespace
