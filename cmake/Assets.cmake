# The programs read their assets from the folder "assets" beside them. What needs no baking is linked there, so an
# edit to a layout, clip, table or graph shows at the next start.
set(POMBLE_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(POMBLE_ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${POMBLE_ASSET_OUTPUT})

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${POMBLE_ASSET_SOURCES} ${POMBLE_ASSET_SOURCES}/*)
list(REMOVE_ITEM entries art audio)
foreach(entry IN LISTS entries)
  file(RELATIVE_PATH source ${POMBLE_ASSET_OUTPUT} ${POMBLE_ASSET_SOURCES}/${entry})
  file(CREATE_LINK ${source} ${POMBLE_ASSET_OUTPUT}/${entry} SYMBOLIC)
endforeach()

# Each baking step under tools/ adds itself to this target.
add_custom_target(assets ALL)
