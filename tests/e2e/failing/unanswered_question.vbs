' Fails with: The window "確認" was left waiting
MsgBox "続けますか？", vbYesNo, "確認"
