#pragma once
// Stands for a header of the field store whose name a window's header shares, in the layer
// check's self-test.
class Liste;
