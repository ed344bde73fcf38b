// One VBScript engine, with its files and the objects that they see.
#pragma once

#include <windows.h>

#include <activscp.h>

#include <functional>

#include "automation/exposer.h"

namespace tarvelo::workbench {

class Engine {
 public:
  struct Settings {
    std::map<Text, ObjectPtr> globals;
    // The owner of the script's message boxes.
    HWND window = nullptr;
    // Gets each error that the script does not handle, with its file and line.
    std::function<void(TextView)> on_error;
  };

  Engine(Exposer& exposer, Settings settings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs a UTF-8 file. Its procedures and variables stay, for later files and calls.
  void RunFile(const Text& path);
  bool Has(TextView procedure);
  Variant Call(TextView procedure, const std::vector<Variant>& arguments = {});

 private:
  class Site;

  Exposer& exposer_;
  Settings settings_;
  std::vector<Text> files_;
  win32::ComPtr<IActiveScript> script_;
  win32::ComPtr<IDispatch> procedures_;
};

}  // namespace tarvelo::workbench
