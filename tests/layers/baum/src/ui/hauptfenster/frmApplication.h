#pragma once
// Stands for the main window in the layer check's self-test.
class frmApplication;
