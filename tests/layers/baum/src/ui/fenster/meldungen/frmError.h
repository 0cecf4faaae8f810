#pragma once
// Stands for the message window in the layer check's self-test.
class frmError;
