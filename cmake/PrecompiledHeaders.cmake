# Precompiled headers: parsing the Qt and standard headers is most of the time of a
# compile here, so two headers are precompiled once per build and every target reuses
# one of them. GCC takes a precompiled header only where the macros it was made with are
# defined alike, so targets that see the widgets (QT_WIDGETS_LIB) reuse the widgets one
# and all others the core one. A precompiled header includes its headers in every file,
# which can hide a missing include: FORTAVO_PCH=OFF builds without them (the package
# build does, so that every source file is compiled on its own includes there).
option(FORTAVO_PCH "Reuse precompiled Qt and standard headers in every target" ON)

# True when the target links Qt6::<module>, directly or through targets of this project.
function(fortavo_links_qt_module target module out)
  set(found FALSE)
  set(queue ${target})
  set(seen "")
  while(queue AND NOT found)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL "Qt6::${module}")
      set(found TRUE)
      break()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct interface)
      if(lib AND NOT lib MATCHES "^\\$<")
        list(APPEND queue ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target of the folder and its subfolders.
function(fortavo_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    fortavo_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every C++ target that links Qt the precompiled header that fits its macros.
function(fortavo_use_precompiled_headers)
  if(NOT FORTAVO_PCH)
    return()
  endif()
  add_library(fortavo_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(fortavo_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(fortavo_pch_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/CoreHeaders.h)
  add_library(fortavo_pch_widgets STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(fortavo_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(fortavo_pch_widgets PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/WidgetsHeaders.h)
  set_target_properties(fortavo_pch_core fortavo_pch_widgets PROPERTIES AUTOMOC OFF)

  fortavo_targets_under(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR target MATCHES "^fortavo_pch_")
      continue()
    endif()
    # The file that gathers a target's moc output is mostly empty here (each test
    # includes its own): loading a precompiled header would cost it far more than its
    # few lines.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    fortavo_links_qt_module(${target} Widgets widgets)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM fortavo_pch_widgets)
      continue()
    endif()
    fortavo_links_qt_module(${target} Core core)
    if(core)
      target_precompile_headers(${target} REUSE_FROM fortavo_pch_core)
    endif()
  endforeach()
endfunction()
