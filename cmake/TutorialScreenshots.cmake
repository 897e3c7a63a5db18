# The pictures of the lobby's tutorial pop-up, made by the game itself: each
# tutorial stage is played headless by its capture script (tools/tutorialshots)
# and one frame is saved while the step a picture shows is on screen, as the
# resource "UI/Tutorial_Screenshot/<Type>/Step_<i>" of the data folder.
# docs/tutorials.md lists the capture times.

set(tuto_shot_dir "${LINECLAIM_DATA_OUT}/UI/Tutorial_Screenshot")
set(tuto_script_dir "${PROJECT_SOURCE_DIR}/tools/tutorialshots")

# type, stage, then the capture time of each picture in order
set(tuto_shots
  "PutIn|Normal:0|2.8|7.0|8.6|16.1"
  "PutOut|Normal:1|2.8|7.0"
  "Cut|Normal:2|2.8|7.0"
  "Join|Normal:3|2.8|7.0"
  "Ads|Normal:5|2.8|5.0|9.2"
  "CamControll|Normal:7|3.0|4.7|6.0"
  "Challenge|Challenge:0|5.1")

set(tuto_shot_outputs)
foreach(entry IN LISTS tuto_shots)
  string(REPLACE "|" ";" fields "${entry}")
  list(POP_FRONT fields type stage)
  set(script "${tuto_script_dir}/${type}.script")
  set(step 0)
  foreach(at IN LISTS fields)
    math(EXPR step "${step} + 1")
    set(out "${tuto_shot_dir}/${type}/Step_${step}.png")
    add_custom_command(OUTPUT "${out}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${tuto_shot_dir}/${type}"
      # Under the leak checker fontconfig's process-long caches would fail the
      # build; the tests' suppressions cover them here too.
      COMMAND "${CMAKE_COMMAND}" -E env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
              $<TARGET_FILE:lineclaim> --screenshot "${out}" --stage ${stage} --script "${script}" --at ${at}
              --size 540x960 --lang en --data-dir "${LINECLAIM_DATA_OUT}"
      DEPENDS lineclaim lineclaim_maps lineclaim_data "${script}"
      COMMENT "Tutorial picture ${type}/Step_${step}"
      VERBATIM)
    list(APPEND tuto_shot_outputs "${out}")
  endforeach()
endforeach()
add_custom_target(lineclaim_tutorial_screenshots ALL DEPENDS ${tuto_shot_outputs})
