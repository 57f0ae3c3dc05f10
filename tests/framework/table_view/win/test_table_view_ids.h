/*
 * Numeric resource ids for the test pane and its label.
 */
#pragma once
#define IDD_TEST_PANE 300
#define IDC_PANE_LABEL 3001
