// Sets up Excel's command bars for the add-in.
#include "drawing/command_bars.h"

#include "core/services.h"
#include "excel/command_bar.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Deletes toolbars by fixed name, and builds or withdraws the context menu entries while OurMenus
// in the session records how far that got.
constexpr TextView kLegacyBars[] = {u"工程表基本メニュー", u"工程表ライン設定", u"工程表端部〇設定",
                                    u"工程表再作図", u"右クリックライン引き形状"};

}  // namespace

void LegacyCommandBars_Delete(Session& session) {
  const excel::CommandBars bars = session.XlApp.CommandBars();
  for (const TextView name : kLegacyBars) {
    if (const auto bar = bars.Find(name)) bar->Delete();
  }
}

void ShortCutMenus_Build(Session& session) {
  OurMenus& menus = session.The<OurMenus>();
  if (menus.closing) return;
  session.WorkDaysMode = true;
  // Nothing of Excel's can change without it.
  if (!session.XlApp) throw Error(kNoObject);
  menus.whole = false;
  // Set before the first entry is added, so that a build failing halfway still counts as having
  // touched Excel's menus.
  menus.in_excel = true;
  try {
    session.services.menus.CellMenu_Add();
    session.services.menus.ShapeMenu_Add();
    session.services.menus.SheetNameChaneMenu_ADD();
  } catch (...) {
    // Captured before the clean-up, so the caller receives the build's own failure.
    const Error failure = CurrentError();
    CarryOn([&] { ShortCutMenus_GiveBack(session); });
    throw failure;
  }
  menus.whole = true;
}

void ShortCutMenus_GiveBack(Session& session) {
  OurMenus& menus = session.The<OurMenus>();
  menus.whole = false;
  session.services.menus.GiveBack();
  // Reached only when GiveBack did not throw; after a failure the flag stays true.
  menus.in_excel = false;
}

}  // namespace tarvelo
