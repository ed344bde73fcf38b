// Sets up Excel's command bars for the add-in.
#include "drawing/command_bars.h"

#include "core/services.h"
#include "excel/command_bar.h"

namespace tarvelo {
namespace {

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
  session.WorkDaysMode = true;
  session.services.menus.CellMenu_Add();
  session.services.menus.ShapeMenu_Add();
  session.services.menus.SheetNameChaneMenu_ADD();
}

}  // namespace tarvelo
