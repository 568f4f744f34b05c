#include "cli/converter_app.h"

int main(int argc, char** argv) {
    return quendal::cli::runConverter(argc, argv);
}
