/* Contact sheet of SVG sprites as SDL2_image's own rasteriser draws them.
 *
 *   svg_check OUT.png CELL [SCALE] FILE.svg...
 *
 * Each file is rasterised with IMG_LoadSizedSVG_RW and placed on a checkerboard
 * cell of CELL x CELL pixels with its name underneath. Without SCALE a sprite is
 * fitted to its cell; with SCALE (e.g. 0.5) it is drawn at SCALE x its natural
 * size, so sprites keep their relative sizes on the sheet (too big ones are fitted).
 *
 * Build: gcc -O2 -o /tmp/svg_check tools/art/svg_check.c \
 *            $(sdl2-config --cflags --libs) -lSDL2_image -lSDL2_ttf
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

static void checker(SDL_Surface *s, SDL_Rect r)
{
    for (int y = r.y; y < r.y + r.h; y += 10)
        for (int x = r.x; x < r.x + r.w; x += 10) {
            SDL_Rect c = {x, y, 10, 10};
            SDL_IntersectRect(&c, &r, &c);
            int odd = ((x - r.x) / 10 + (y - r.y) / 10) & 1;
            SDL_FillRect(s, &c, odd ? SDL_MapRGB(s->format, 200, 200, 205)
                                    : SDL_MapRGB(s->format, 235, 235, 240));
        }
}

/* Natural size of an SVG: what IMG_Load gives at scale 1. */
static int natural_size(const char *path, int *w, int *h)
{
    SDL_Surface *s = IMG_Load(path);
    if (!s) return 0;
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s OUT.png CELL [SCALE] FILE.svg...\n", argv[0]);
        return 2;
    }
    const char *out = argv[1];
    int cell = atoi(argv[2]);
    int first = 3;
    float scale = 0.0f;
    if (strstr(argv[3], ".svg") == NULL) {
        scale = (float)atof(argv[3]);
        first = 4;
    }
    int count = argc - first;
    int cols = count < 8 ? count : 8;
    int rows = (count + cols - 1) / cols;
    int label = 16;

    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    TTF_Font *font = TTF_OpenFont(kFont, 11);
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + label), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 60, 60, 70));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const char *path = argv[first + i];
        SDL_Rect slot = {(i % cols) * cell, (i / cols) * (cell + label), cell, cell};
        checker(sheet, slot);
        int nw = 0, nh = 0;
        SDL_Surface *img = NULL;
        if (natural_size(path, &nw, &nh)) {
            int tw = cell - 4, th = cell - 4;
            if (scale > 0.0f && nw * scale <= tw && nh * scale <= th) {
                tw = (int)(nw * scale + 0.5f);
                th = (int)(nh * scale + 0.5f);
            }
            SDL_RWops *rw = SDL_RWFromFile(path, "rb");
            img = rw ? IMG_LoadSizedSVG_RW(rw, tw, th) : NULL;
            if (rw) SDL_RWclose(rw);
        }
        if (!img) {
            fprintf(stderr, "FAILED %s: %s\n", path, IMG_GetError());
            ++failed;
        } else {
            SDL_Rect dst = {slot.x + (cell - img->w) / 2, slot.y + (cell - img->h) / 2, img->w, img->h};
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(img, NULL, sheet, &dst);
            SDL_FreeSurface(img);
        }
        const char *name = strrchr(path, '/');
        name = name ? name + 1 : path;
        char text[160];
        snprintf(text, sizeof text, "%s %dx%d", name, nw, nh);
        SDL_Color white = {255, 255, 255, 255};
        SDL_Surface *t = font ? TTF_RenderUTF8_Blended(font, text, white) : NULL;
        if (t) {
            SDL_Rect td = {slot.x + 2, slot.y + cell + 1, t->w, t->h};
            SDL_BlitSurface(t, NULL, sheet, &td);
            SDL_FreeSurface(t);
        }
    }
    if (IMG_SavePNG(sheet, out) != 0) {
        fprintf(stderr, "cannot write %s: %s\n", out, IMG_GetError());
        return 1;
    }
    printf("%s: %d sprites, %d failed\n", out, count, failed);
    return failed ? 1 : 0;
}
