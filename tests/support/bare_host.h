// The stand-in spreadsheet and the wrappers, with nothing of the add-in around them.
#pragma once

#include "excel/excel.h"
#include "spreadsheet/spreadsheet.h"
#include "support/expect.h"

namespace tarvelo::test {

struct BareHost {
  explicit BareHost(int version = 16) : host(version) {}

  standin::Spreadsheet host;
  standin::Sheet& model = host.ActiveSheet();
  excel::Application app{host.Automation()};
  excel::Sheet sheet = app.ActiveSheet();
  excel::Shapes shapes = sheet.Shapes();
};

class BareHostTest : public testing::Test, public BareHost {};

}  // namespace tarvelo::test
