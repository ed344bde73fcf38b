// The menus against the companion's macro file.
#include <fstream>
#include <iterator>

#include "toolbar_fixture.h"

namespace tarvelo::test {
namespace {

// Descends depth-first, since an entry with a submenu keeps its commands one level further down.
// Duplicates stay in, so the count below is of entries, not of distinct macros.
void CollectMacros(const standin::ControlList& entries, std::vector<Text>& macros) {
  for (const standin::ControlPtr& entry : entries) {
    if (!entry->on_action.empty()) macros.push_back(entry->on_action);
    CollectMacros(entry->controls, macros);
  }
}

class Companion : public ToolbarFixture {};

TEST_F(Companion, HasEveryMacroThatAMenuEntryNames) {
  std::ifstream file{COMPANION_MACROS};
  const Text source = FromUtf8(std::string{std::istreambuf_iterator<char>{file}, {}});
  Start();
  std::vector<Text> macros;
  for (const auto& menu : host.Model().command_bars) CollectMacros(menu->controls, macros);

  EXPECT_EQ(macros.size(), 32);
  for (const Text& macro : macros) {
    // The leading line break and the closing "()" stop a longer name that merely contains this one
    // from matching.
    EXPECT_TRUE(Contains(source, u"\nSub " + macro + u"()")) << ToUtf8(macro);
  }
}

}  // namespace
}  // namespace tarvelo::test
