# Files of src/frame, added to tillora_app (target_sources).
