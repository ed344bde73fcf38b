' Fails with: error_in_handler.vbs:3: error 5: There is no control "Nothing"
Sub Work(box)
  box.Click "Nothing"
End Sub
Workbench.OnWindow "確認", "Work"
MsgBox "続けますか？", vbOKOnly, "確認"
