# Files of src/setting, added to tillora_app (target_sources).
