# Compiler settings shared by the native and the two Windows builds.

# Sources are UTF-8; the program's text is GB2312, as the platform's is.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(WIN32)
  add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 _WIN32_IE=0x0800
                          NOMINMAX STRICT)
  # One self-contained executable per program: no runtime DLLs to ship or find.
  add_link_options(-static -static-libgcc -static-libstdc++)
else()
  if(VORN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VORN_BITS 64)
else()
  set(VORN_BITS 32)
endif()
