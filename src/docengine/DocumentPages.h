#pragma once

// Registers the document classes of the engine with the page registry.
void RegisterDocuments();
