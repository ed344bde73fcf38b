// The dialog that lists the lines of the active sheet, newest first, and deletes them.
#pragma once

#include <vector>

#include "core/session.h"
#include "drawing/history_sheet.h"
#include "forms/form.h"

namespace tarvelo {

// Shows the dialog, or says that the sheet has no line.
void HistryShow(Session& session);

class History : public forms::Form {
 public:
  explicit History(Session& session);

  forms::Label Label2{*this, u"Label2"};
  forms::ListBox HSList{*this, u"HSList"};
  forms::Button OK{*this, u"OK"};
  forms::Button Close{*this, u"終了"};
  forms::Label Label1{*this, u"Label1"};
  forms::Label Label{*this, u"Label"};
  forms::Button CommandButton1{*this, u"CommandButton1"};
  forms::Label Label3{*this, u"Label3"};
  forms::ListBox List1{*this, u"List1"};

 private:
  struct Entry {
    Rireki_Row line;
    // On one line, with tags for its breaks.
    Text name;
  };

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload() override;

  void ReadEntries();
  void FillLineList();
  void FillLayerList();
  Text History_TipText(int index) const;

  void OK_Click();
  void CommandButton1_Click();
  void List1_DblClick();
  void Erase(const std::vector<Entry>& entries);

  Session& session_;
  // In the order of the list.
  std::vector<Entry> entries_;
};

}  // namespace tarvelo
