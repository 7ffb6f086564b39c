# Mirrors SRC into DST, leaving out the build description and notes, and the
# text sources of the anchor catalogues, the reaction-body database, the
# manuals (Manual/*.html) and the document templates (form-src/): those
# are built into the databases in DST by their own build step, which this copy must not undo
# (so nothing in DST is removed here; a file deleted from SRC stays in DST
# until the build tree is cleaned).
file(COPY ${SRC}/ DESTINATION ${DST}
  PATTERN "CMakeLists.txt" EXCLUDE
  PATTERN "README.md" EXCLUDE
  PATTERN ".keep" EXCLUDE
  PATTERN "*.tsv" EXCLUDE
  PATTERN "Manual" EXCLUDE
  PATTERN "form-src" EXCLUDE
  PATTERN "dbTMST" EXCLUDE
  PATTERN "dbTENDON" EXCLUDE
  PATTERN "dbNAME" EXCLUDE
  PATTERN "dbAncKensaku" EXCLUDE
  PATTERN "dbHanryoku" EXCLUDE)
