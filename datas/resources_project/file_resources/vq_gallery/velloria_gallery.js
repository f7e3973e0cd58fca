/*
 * Velloria photo gallery: shows the albums of a page. Each album is an element of class
 * "vq-gallery" whose class parameters name its folder (config_key), its type and the id of its
 * definition file; the definition file of the page's language holds the gallery settings and the
 * photos. Plain DOM; needs velloria_core.js (vqSite, Translator, vqOnClick).
 *
 * Kinds: the classic grid of thumbnails in pages with a page navigator (a click opens the photo
 * in a pop-up), the scrolling single image and the automatic slideshow. Every kind may show the
 * comment zone and the full-page list of thumbnails. Albums of an outside photo service need a
 * key of that service, which a published site does not hold: they stay empty.
 */
var vqGallery = (function () {
    "use strict";

    function definitionUrl(folder, modification) {
        var language = (window.Translator && Translator.m_lang_for_filename) || "";
        return folder + "/photo-album-definition" + (language === "" ? "" : "_" + language) +
               ".js?v=" + encodeURIComponent(modification || "");
    }

    function photoUrl(folder, prefix, photo, id) {
        return folder + "/" + prefix + encodeURIComponent(photo.fn) + "?v=" +
               encodeURIComponent(id || "");
    }

    function load(url, done) {
        var request = new XMLHttpRequest();
        request.open("GET", url, true);
        request.onreadystatechange = function () {
            if (request.readyState !== 4)
                return;
            if (request.status !== 200 && request.status !== 0)
                return;
            var definition = null;
            try {
                definition = JSON.parse(request.responseText);
            } catch (e) {
                if (window.console)
                    console.error("gallery definition unreadable: " + url);
                return;
            }
            done(definition);
        };
        request.send();
    }

    function element(tag, className, parent) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (parent)
            parent.appendChild(node);
        return node;
    }

    function place(node, left, top, width, height) {
        node.style.position = "absolute";
        node.style.left = left + "px";
        node.style.top = top + "px";
        if (width !== undefined) {
            node.style.width = width + "px";
            node.style.height = height + "px";
        }
    }

    /* Follows a photo's link: its script first, then its address. False when it has none. */
    function followLink(link) {
        if (!link || (!link.url && !link.js))
            return false;
        var script = link.js ? function () {
            return new Function(link.js)();
        } : null;
        vqOnClick(link.url || "", {js: script, targ: link.open === 1 ? "_blank" : ""});
        return true;
    }

    function Gallery(root, folder, definition, modification) {
        this.root = root;
        this.folder = folder;
        this.config = definition.global_config || {};
        this.grid = definition.normal_config || {};
        this.fullList = definition.fullscreen_list_config || {};
        this.photos = definition.images || [];
        this.container = root.querySelector(".vq-gallery-main-container") || root;
        this.pane = root.querySelector(".vq-gallery-scroll-pane") || this.container;
        this.navigation = root.querySelector(".vq-gallery-navigation");
        this.current = 0;
        this.page = 0;
        this.timer = null;
        this.modification = modification || "";
    }

    Gallery.prototype.caption = function (index) {
        var photo = this.photos[index];
        if (!photo)
            return "";
        var text = photo.comment || "";
        if (this.config.comment_display_ImageNumber === 1)
            text = (index + 1) + "/" + this.photos.length + (text === "" ? "" : " " + text);
        return text;
    };

    Gallery.prototype.buildComment = function () {
        if (this.config.show_comment !== 1)
            return;
        this.comment = element("div", "vq-gallery-comment", this.container);
        place(this.comment, 0, 0);
        this.comment.style.top = "auto";
        this.comment.style.bottom = "0px";
        this.comment.style.left = "0px";
        this.comment.style.right = "0px";
        this.comment.style.whiteSpace = "pre-wrap";
        this.comment.style.background = "rgba(204,204,204,0.9)";
        this.comment.style.textAlign = "center";
        this.comment.style.padding = "2px";
        this.showComment(this.current);
    };

    Gallery.prototype.showComment = function (index) {
        if (!this.comment)
            return;
        var text = this.caption(index);
        this.comment.textContent = text;
        this.comment.style.display = text === "" ? "none" : "block";
    };

    Gallery.prototype.addButton = function (label, title, action) {
        if (!this.navigation)
            return null;
        var button = element("a", "vq-gallery-button", this.navigation);
        button.textContent = label;
        button.title = title;
        button.href = "#";
        button.style.cursor = "pointer";
        button.style.margin = "0 3px";
        button.onclick = function (event) {
            if (event)
                event.preventDefault();
            action();
            return false;
        };
        return button;
    };

    Gallery.prototype.placeNavigation = function () {
        if (!this.navigation)
            return;
        var style = this.navigation.style;
        style.position = "absolute";
        style.left = "0px";
        style.right = "0px";
        style.textAlign = "center";
        if (this.config.type_display_page_navigator === 2) {
            style.top = "100%";
        } else {
            style.bottom = this.comment ? "24px" : "0px";
        }
        style.zIndex = 2;
    };

    /* The classic grid: one page of thumbnails at a time. */
    Gallery.prototype.showPage = function (page) {
        var perPage = this.grid.nb_images_per_page || 0;
        this.pane.innerHTML = "";
        if (perPage <= 0)
            return;
        var pages = Math.max(1, Math.ceil(this.photos.length / perPage));
        this.page = Math.max(0, Math.min(page, pages - 1));
        var size = this.grid.image_size || 0;
        var spacing = this.grid.image_spacing || 0;
        var cell = size + 2 * spacing;
        var first = this.page * perPage;
        for (var i = first; i < this.photos.length && i < first + perPage; ++i)
            this.addThumbnail(i, i - first, size, spacing, cell);
        this.current = first;
        this.showComment(first);
        this.updatePageButtons();
    };

    Gallery.prototype.addThumbnail = function (index, slot, size, spacing, cell) {
        var self = this;
        var photo = this.photos[index];
        var cols = this.grid.cols || 1;
        var image = element("img", "vq-gallery-thumb", this.pane);
        place(image, (this.grid.margin_left || 0) + (slot % cols) * cell + spacing,
              (this.grid.margin_top || 0) + Math.floor(slot / cols) * cell + spacing, size, size);
        image.alt = "";
        if (photo.tooltip)
            image.title = photo.tooltip;
        if (this.grid.has_shadow === true)
            image.style.boxShadow = "2px 2px 4px rgba(0,0,0,0.5)";
        image.style.cursor = "pointer";
        image.src = photoUrl(this.folder, "th_", photo, photo.mod_th);
        image.onmouseover = function () {
            self.showComment(index);
        };
        image.onmouseout = function () {
            self.showComment(self.current);
        };
        image.onclick = function () {
            self.current = index;
            self.openPopup(index, false);
        };
    };

    Gallery.prototype.updatePageButtons = function () {
        if (!this.pageButtons)
            return;
        for (var i = 0; i < this.pageButtons.length; ++i)
            this.pageButtons[i].style.fontWeight = i === this.page ? "bold" : "normal";
    };

    Gallery.prototype.buildPageNavigator = function () {
        var self = this;
        var perPage = this.grid.nb_images_per_page || 0;
        var pages = perPage > 0 ? Math.ceil(this.photos.length / perPage) : 0;
        if (pages <= 1)
            return;
        var arrows = this.config.display_nav_arrows === 1;
        if (arrows)
            this.addButton("\u25c0", "", function () {
                self.showPage(self.page - 1);
            });
        if (this.config.type_display_page_navigator !== 0) {
            this.pageButtons = [];
            for (var p = 0; p < pages; ++p) {
                (function (page) {
                    self.pageButtons.push(self.addButton(String(page + 1), "", function () {
                        self.showPage(page);
                    }));
                })(p);
            }
        }
        if (arrows)
            this.addButton("\u25b6", "", function () {
                self.showPage(self.page + 1);
            });
    };

    /* The scrolling single image and the slideshow: one photo filling the album. */
    Gallery.prototype.showSingle = function (index) {
        var self = this;
        var count = this.photos.length;
        if (count === 0)
            return;
        index = ((index % count) + count) % count;
        this.current = index;
        var photo = this.photos[index];
        var margin = this.config.inner_slideshow_image_margin || 0;
        var previous = this.pane.firstChild;
        var image = element("img", "vq-gallery-slide", null);
        place(image, margin, margin);
        image.style.width = "calc(100% - " + 2 * margin + "px)";
        image.style.height = "calc(100% - " + 2 * margin + "px)";
        image.style.objectFit = this.config.fit_image_to_slideshow === 1 ? "cover" : "contain";
        image.alt = "";
        if (photo.tooltip)
            image.title = photo.tooltip;
        var duration = Math.max(0, this.config.transition_effect || 0) * 10;
        image.style.opacity = previous ? "0" : "1";
        image.style.transition = "opacity " + duration + "ms";
        // The file names no id of the slideshow copy: the large image's and the album's together
        // change whenever it may have.
        image.src = photoUrl(this.folder, "sl_", photo, photo.mod + "-" + this.modification);
        image.onclick = function () {
            if (self.config.gallery_type === 1 && self.config.open_popup_when_clicking === 1)
                self.openPopup(index, false);
            else
                followLink(photo.lnk);
        };
        this.pane.style.position = "absolute";
        this.pane.style.left = "0px";
        this.pane.style.top = "0px";
        this.pane.style.width = "100%";
        this.pane.style.height = "100%";
        this.pane.appendChild(image);
        if (previous) {
            window.setTimeout(function () {
                image.style.opacity = "1";
            }, 20);
            window.setTimeout(function () {
                if (previous.parentNode)
                    previous.parentNode.removeChild(previous);
            }, duration + 40);
        }
        this.showComment(index);
    };

    Gallery.prototype.nextIndex = function () {
        var count = this.photos.length;
        if (this.config.random_diaporama === 1 && count > 1) {
            var next = this.current;
            while (next === this.current)
                next = Math.floor(Math.random() * count);
            return next;
        }
        return this.current + 1;
    };

    Gallery.prototype.startSlideshow = function () {
        var self = this;
        var delay = Math.max(1, this.config.diaporama_time || 3) * 1000;
        window.clearInterval(this.timer);
        this.timer = window.setInterval(function () {
            self.showSingle(self.nextIndex());
        }, delay);
    };

    /* The pop-up: the large image over the page, with its comment and the way to the others. */
    Gallery.prototype.openPopup = function (index, slideshow) {
        var self = this;
        this.closePopup();
        var count = this.photos.length;
        if (count === 0)
            return;
        index = ((index % count) + count) % count;
        var photo = this.photos[index];
        var overlay = this.openOverlay("vq-gallery-popup");
        overlay.style.textAlign = "center";
        var width = photo.size ? photo.size.w : 0;
        var height = photo.size ? photo.size.h : 0;
        var room = Math.min(1, (window.innerWidth - 80) / Math.max(1, width),
                            (window.innerHeight - 100) / Math.max(1, height));
        var image = element("img", "vq-gallery-popup-image", overlay);
        image.alt = "";
        image.style.width = Math.round(width * room) + "px";
        image.style.height = Math.round(height * room) + "px";
        image.style.marginTop = "30px";
        image.style.background = "#fff";
        image.style.padding = "4px";
        image.src = photoUrl(this.folder, "big_", photo, photo.mod);
        image.onclick = function (event) {
            event.stopPropagation();
            if (!followLink(photo.lnk))
                self.openPopup(index + 1, slideshow);
        };
        var caption = element("div", "vq-gallery-popup-comment", overlay);
        caption.style.color = "#fff";
        caption.style.whiteSpace = "pre-wrap";
        caption.textContent = this.caption(index);
        var bar = element("div", "vq-gallery-popup-bar", overlay);
        bar.style.color = "#fff";
        var add = function (label, action) {
            var button = element("a", "vq-gallery-button", bar);
            button.textContent = label;
            button.href = "#";
            button.style.color = "#fff";
            button.style.margin = "0 8px";
            button.onclick = function (event) {
                event.preventDefault();
                event.stopPropagation();
                action();
            };
        };
        add("\u25c0", function () {
            self.openPopup(index - 1, false);
        });
        add("\u2715", function () {
            self.closePopup();
        });
        add("\u25b6", function () {
            self.openPopup(index + 1, false);
        });
        overlay.onclick = function () {
            self.closePopup();
        };
        if (slideshow) {
            var delay = Math.max(1, this.config.diaporama_time || 3) * 1000;
            this.popupTimer = window.setTimeout(function () {
                var next = self.config.random_diaporama === 1 && count > 1
                               ? Math.floor(Math.random() * count) : index + 1;
                self.openPopup(next, true);
            }, delay);
        }
    };

    /* A layer over the whole window, closed by closePopup. */
    Gallery.prototype.openOverlay = function (className) {
        var overlay = element("div", className, document.body);
        this.popup = overlay;
        var style = overlay.style;
        style.position = "fixed";
        style.left = style.top = style.right = style.bottom = "0px";
        style.background = "rgba(0,0,0,0.8)";
        style.zIndex = 100000;
        return overlay;
    };

    Gallery.prototype.closePopup = function () {
        window.clearTimeout(this.popupTimer);
        if (this.popup && this.popup.parentNode)
            this.popup.parentNode.removeChild(this.popup);
        this.popup = null;
    };

    /* The full-page list: every thumbnail over the page at the list's size. */
    Gallery.prototype.openFullList = function () {
        var self = this;
        this.closePopup();
        var overlay = this.openOverlay("vq-gallery-popup vq-gallery-full-list");
        overlay.style.overflow = "auto";
        var size = this.fullList.image_size || 110;
        for (var i = 0; i < this.photos.length; ++i) {
            (function (index) {
                var photo = self.photos[index];
                var image = element("img", "vq-gallery-full-thumb", overlay);
                image.alt = "";
                if (photo.tooltip)
                    image.title = photo.tooltip;
                image.style.width = image.style.height = size + "px";
                image.style.margin = "6px";
                image.style.cursor = "pointer";
                image.src = photoUrl(self.folder, "th_", photo, photo.mod_th);
                image.onclick = function (event) {
                    event.stopPropagation();
                    if (self.config.gallery_type === 0)
                        self.openPopup(index, false);
                    else {
                        self.closePopup();
                        self.showSingle(index);
                    }
                };
            })(i);
        }
        overlay.onclick = function () {
            self.closePopup();
        };
    };

    Gallery.prototype.show = function () {
        var self = this;
        var type = this.config.gallery_type;
        this.buildComment();
        if (type === 0) {
            this.buildPageNavigator();
            this.showPage(0);
            if (this.config.show_diaporama_button === 1)
                this.addButton("\u25b7", "", function () {
                    self.openPopup(self.current, true);
                });
        } else if (type === 1 || type === 2) {
            if (type === 1 && this.config.display_nav_arrows === 1) {
                this.addButton("\u25c0", "", function () {
                    self.showSingle(self.current - 1);
                });
                this.addButton("\u25b6", "", function () {
                    self.showSingle(self.current + 1);
                });
            }
            this.showSingle(type === 2 && this.config.random_diaporama === 1
                                ? Math.floor(Math.random() * Math.max(1, this.photos.length)) : 0);
            if (type === 2 || this.config.show_diaporama_button === 1)
                this.startSlideshow();
        }
        if (this.config.has_fullscreen_thumbnail_mode === 1 && type !== 2)
            this.addButton("\u25a6", "", function () {
                self.openFullList();
            });
        this.placeNavigation();
        if (this.navigation && this.config.always_display_nav_elements !== 1 &&
            this.config.type_display_page_navigator !== 2) {
            var navigation = this.navigation;
            navigation.style.visibility = "hidden";
            this.root.addEventListener("mouseenter", function () {
                navigation.style.visibility = "visible";
            });
            this.root.addEventListener("mouseleave", function () {
                navigation.style.visibility = "hidden";
            });
        }
    };

    function start(root) {
        if (!root || root.vqGallery)
            return;
        var params = vqSite.params(root);
        root.vqGallery = true;
        // An outside photo service's album needs a key of that service: none is published.
        if (params.source)
            return;
        var folder = params.config_key || "";
        if (folder === "")
            return;
        load(definitionUrl(folder, params.modif_id), function (definition) {
            var gallery = new Gallery(root, folder, definition, params.modif_id);
            root.vqGallery = gallery;
            gallery.show();
        });
    }

    function startAll() {
        var albums = document.querySelectorAll(".vq-gallery");
        for (var i = 0; i < albums.length; ++i)
            start(albums[i]);
    }

    if (window.vqSite)
        vqSite.onInit(startAll);
    return {start: start, startAll: startAll};
})();
