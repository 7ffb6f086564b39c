# Mirrors SRC into DST, leaving out the build description and notes.
file(REMOVE_RECURSE ${DST})
file(COPY ${SRC}/ DESTINATION ${DST}
  PATTERN "CMakeLists.txt" EXCLUDE
  PATTERN "README.md" EXCLUDE
  PATTERN ".keep" EXCLUDE)
