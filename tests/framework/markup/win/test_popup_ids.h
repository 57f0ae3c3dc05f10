/*
 * Dialog and control ids shared by the window tests here.
 */
#pragma once
#define IDD_TEST_POPUP 200
#define IDD_TEST_LINKS 201
#define IDC_TEST_LINK 2001
