# The libraries under the engine and platform layers. Game code sees only fmt and glm.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 pangocairo pangoft2 fontconfig vorbisfile pugixml libcrypto libcurl libpng)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d spdlog::spdlog fmt::fmt)
