find_package(Qt6 REQUIRED COMPONENTS DBus Gui Widgets Network Multimedia Svg WebEngineWidgets)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample
                  libswscale)
pkg_check_modules(AvFilter REQUIRED IMPORTED_TARGET libavfilter)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
