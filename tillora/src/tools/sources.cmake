# Files of src/tools, added to tillora_app (target_sources).
