// The layer dialog: the registered layers, or those drawn on the active sheet, each with a tick.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "attributes/layer_file.h"
#include "forms/form.h"
#include "runtime/error.h"

namespace tarvelo {

class Session;

class LayerForm : public forms::Form {
 public:
  explicit LayerForm(Session& session);

  forms::Label Label1{*this, u"Label1"};
  forms::ListBox ListLayer{*this, u"ListLayer"};
  forms::UpDown SB{*this, u"SB"};
  forms::Button Command1{*this, u"Command1"};  // add
  forms::Button Command2{*this, u"Command2"};  // rename
  forms::Button DeleteCommand{*this, u"DeleteCommand"};
  forms::Label Label2{*this, u"Label2"};
  forms::Button OKButton{*this, u"OKButton"};
  forms::Button SOL{*this, u"SOL"};  // switch between the two lists
  forms::Label NowLayerTextBox{*this, u"NowLayerTextBox"};

 private:
  enum class Mode { kRegistered, kDrawn };

  void Design() override;
  void OnLoad() override;

  bool Listdata_Form_File();
  bool ListData_SAVE(std::span<const LayerListLine> layers);
  void Sheet_Only_Layer();
  void Hyouji_Kirikae();
  void Scroll_Bar_Reset();
  // Names the file when the failure does.
  void ReportFileTrouble(const std::optional<Error>& failure = std::nullopt);

  std::vector<LayerListLine> Listed() const;
  void List(TextView name, bool ticked);
  Text AskName(TextView prompt, TextView title, TextView initial = {});

  void SOL_Click();
  void Command1_Click();
  void Command2_Click();
  // Says whether the list holds the name already, after telling the user so.
  bool RefuseListedName(TextView name);
  bool RenameInFiles(int index, const Text& new_name);
  void DeleteCommand_Click();
  void MoveLayer(int step);
  void OKButton_Click();
  void LayerForm_Close() { Unload(); }

  Session& session_;
  Mode mode_ = Mode::kRegistered;
  // The dialog has been opened to choose a layer for selected lines.
  bool choosing_ = false;
  // Unless the whole file has been read, writing the list would lose layers.
  bool read_whole_file_ = false;
  // Why the file was not read whole, when that failed.
  std::optional<Error> read_failure_;
  // The layers as the file last had them here, read or saved. Only what the user changed since
  // is made to the file, which another program may have changed meanwhile.
  std::vector<LayerListLine> saved_;
};

}  // namespace tarvelo
