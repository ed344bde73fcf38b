' Fails with: An expected window never came: 確認
Workbench.Answer "確認", "OK"
