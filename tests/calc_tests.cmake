# Tests of the Qt-free units: the framework's text and number functions and the calculation.
dolvane_add_test(text_test SOURCES text_test.cpp LIBS dolvane_text GTest::gtest_main)

dolvane_add_test(distances_test SOURCES distances_test.cpp LIBS dolvane_calc GTest::gtest_main)
# The reference loops must round each product before adding it, as the calculation does.
target_compile_options(distances_test PRIVATE -ffp-contract=off)
