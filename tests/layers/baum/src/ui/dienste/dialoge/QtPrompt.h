#pragma once
// Stands for the windows' prompt service in the layer check's self-test.
class QtPrompt;
