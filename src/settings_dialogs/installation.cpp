// What an administrator sets for the whole machine; see docs/administration.md.
#include "settings_dialogs/installation.h"

#include <string>
#include <vector>

#include "core/session.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

constexpr TextView kInstallationKey = u"Software\\Tarvelo2002";
// A slip of the finger in the count must not keep Excel busy for minutes: more is damage.
constexpr int32_t kMostRounds = 1'000'000;

Text InstallationValue(Session& session, TextView name) {
  return session.system.RegistryText(RegistryRoot::kLocalMachine, kInstallationKey, name, {})
      .value_or(Text{});
}

// Two hexadecimal digits for each byte.
std::string BytesOf(TextView digits) {
  std::string bytes;
  for (size_t at = 0; at < digits.size(); at += 2) {
    bytes.push_back(static_cast<char>(FromHex(digits.substr(at, 2))));
  }
  return bytes;
}

void OpenAddress(Session& session, TextView scheme, TextView value_name) {
  const Text address = Trim(InstallationValue(session, value_name));
  if (!address.empty()) session.system.OpenWithShell(scheme + address);
}

}  // namespace

bool IsAccessCode(Session& session, TextView answer) {
  const std::vector<Text> stored = Split(InstallationValue(session, u"AccessCodeHash"), u":");
  if (stored.size() != 3) return false;
  const Text& rounds = stored[0];
  const Text& salt = stored[1];
  const Text& hash = stored[2];
  bool matches = false;
  CarryOn([&] {
    const int32_t count = ToInt32(rounds);
    matches = count > 0 && count <= kMostRounds &&
              session.system.SaltedHash(ToUtf8(answer), BytesOf(salt),
                                        static_cast<uint32_t>(count)) == BytesOf(hash);
  });
  return matches;
}

void OpenMailToContact(Session& session) { OpenAddress(session, u"mailto:", u"ContactAddress"); }

void OpenHomePage(Session& session) { OpenAddress(session, u"", u"HomePage"); }

}  // namespace tarvelo
