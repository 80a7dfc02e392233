# Files of src/home, added to tillora_app (target_sources).
