// The Workbench object of a script, and the run of that script.
#pragma once

#include "bench.h"
#include "script/script_object.h"
#include "user/user.h"

namespace tarvelo::workbench {

class WorkbenchObject : public ScriptObject, public std::enable_shared_from_this<WorkbenchObject> {
 public:
  // Ends the run, and does not return.
  using Failure = std::function<void(TextView reason)>;

  WorkbenchObject(Bench& bench, Failure fail);

  // While it runs, the script is the user: menus and messages are its to answer.
  void Run(const Text& path);

 private:
  void DefineChecks();
  void DefineRun();
  void DefineSheetInput();
  void DefineMenus();
  void DefineWindows();
  void DefinePictures();

  void Expect(bool holds, const Text& otherwise);
  void DragCells(const Text& from, const Text& to);
  POINT PointOnCell(const Text& address);
  POINT PointOnShape(const Text& name);
  POINT PointOnTab(const Text& name);
  std::vector<MenuEntry> OpenMenu() const;

  Bench& bench_;
  Failure fail_;
  Watcher watcher_;
  User user_;
  std::optional<Engine> engine_;
  Text folder_;
  // The name of the context menu that waits for a choice.
  Text open_menu_;
  std::vector<Text> messages_;
  std::optional<Text> first_failure_;
};

}  // namespace tarvelo::workbench
