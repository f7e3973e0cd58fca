#pragma once

// The thumbnail grid of an album in a rectangle: how many thumbnails fit per row and column,
// the offsets that centre the grid, the thumbnail side and the margin on each of its sides.
struct PhotoAlbumOutputState
{
    int cols = 0;
    int rows = 0;
    int margin_top = 0;
    int image_size = 0;
    int image_spacing = 0;
    int margin_left = 0;
    int nb_images_per_page = 0;
};
