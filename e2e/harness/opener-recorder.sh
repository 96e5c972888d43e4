#!/bin/sh
# Stands in for the desktop's opener in tests: records what the application asked to open.
printf '%s\n' "$1" >> "$QUILLORY_OPENER_LOG"
