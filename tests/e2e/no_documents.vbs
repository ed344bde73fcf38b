' Without a documents folder, the cell menu says once a session why the data folder cannot be had,
' however often it is opened, and no folder is made for it.
Option Explicit
Workbench.Include "common/drawing.vbs"
Dim files, documents, cell, told

Set files = CreateObject("Scripting.FileSystemObject")
documents = Workbench.DocumentsFolder
files.DeleteFolder documents
StartWithOwnOptions

told = "エラー: パスが見つかりません。"
For Each cell In Array("C3", "D4", "C3")
  Workbench.RightClickCell cell
  Workbench.Expect Workbench.OpenMenu, "Cell", "the cell menu opens at " & cell
  Workbench.Expect Workbench.Messages, told, "what a right click at " & cell & " says"
  told = ""
Next
Workbench.Assert Not files.FolderExists(documents), "no documents folder is made"
Workbench.Echo "Done"
