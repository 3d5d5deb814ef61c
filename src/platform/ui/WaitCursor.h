#pragma once

// The wait cursor while the program works out something the user waits
// for (what a delete takes with it, a document's files): held for the
// work, gone before the answer is shown. Nested holders show one cursor;
// without a widget application it does nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Holders alive now (a test asks whether the cursor was on).
    static int Depth();

private:
    bool m_set = false;
};
