// zitbel as a person sees it, for the README's picture: the real platform on a real
// display; "Brownian Motion" is pressed after a second, and "Stop" and "Exit" after
// six, so that a picture of the running animation can be taken from outside meanwhile.
#include "graph2d/platform/Program.h"
#include "zitbel/Unit1.h"

#include <QTimer>

int main(int argc, char** argv) {
    return graph2d::RunProgram(argc, argv, "zitbel", [] {
        auto form = std::make_unique<zitbel::TForm1>();
        zitbel::TForm1* f = form.get();
        QTimer::singleShot(1000, f, [f] { f->Button1->click(); });
        QTimer::singleShot(6000, f, [f] {
            f->Button2->click();
            f->Button3->click();
        });
        return form;
    });
}
