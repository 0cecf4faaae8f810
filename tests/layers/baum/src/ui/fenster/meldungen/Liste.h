#pragma once
// Stands for a window's header whose name a header of the field store shares, in the layer
// check's self-test.
class Liste;
