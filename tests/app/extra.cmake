add_dependencies(app_tests quiet-recall recall-drive)
